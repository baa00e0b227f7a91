// One application's options into a request, through the builder (request_builder.h).

#include "request_builder.h"

// After a refusal the request is only partly filled and must not be sized.
std::optional<QString> BuildRequest(const OptionTexts& options, UnitSystem defaultUnits, Request& request,
                                    TextLanguage language) {
  RequestBuilder builder(options, request, language);
  if (builder.Build(defaultUnits)) return std::nullopt;
  return builder.Refusal();
}
