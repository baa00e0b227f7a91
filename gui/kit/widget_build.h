#pragma once
// When a long-lived window builds its controls: at once, or when it is first shown (the program
// builds its hidden windows then, so that the start window comes up sooner).

enum class WidgetBuild { AtCreation, OnFirstShow };
