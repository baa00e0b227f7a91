#pragma once
// When a long-lived window builds its controls: at once, or when it is first shown. The program
// builds its selection windows and calculations dialogs on first show, so that the start window
// comes up sooner; the start-up bench measures both (docs/performance.md).

enum class WidgetBuild { AtCreation, OnFirstShow };
