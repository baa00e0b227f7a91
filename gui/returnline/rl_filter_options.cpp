/*
 * Sets the shared media dialog up for the return-line series and leaves the editing to EditMedia.
 */
#include "gui/returnline/rl_filter_options.h"

TRLFilterOptions::TRLFilterOptions(QWidget* parent)
    : TMediaDialog(Series::ReturnLine, QStringLiteral("CancelBtn"), QSize(246, 284), parent) {}

bool EditRLMedia(QWidget* parent, TRLFilter& record, TOptionField* mediaField) {
  return EditMedia(new TRLFilterOptions(parent), record, mediaField);
}
