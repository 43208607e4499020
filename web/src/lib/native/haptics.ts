// Haptic feedback on phones: vibration where the device offers it, else the system's tick of a
// hidden switch control, clicked once per pulse.

export type HapticKind = "selection" | "light" | "medium" | "heavy" | "success" | "warning" | "error";

interface HapticPattern {
  vibration: number | number[];
  clicks: number;
  gapMs: number;
}

const PATTERNS: Readonly<Record<HapticKind, HapticPattern>> = {
  selection: { vibration: 5, clicks: 1, gapMs: 0 },
  light: { vibration: 8, clicks: 1, gapMs: 0 },
  medium: { vibration: 15, clicks: 1, gapMs: 0 },
  heavy: { vibration: 25, clicks: 1, gapMs: 0 },
  success: { vibration: [10, 60, 10], clicks: 2, gapMs: 80 },
  warning: { vibration: [10, 30, 10, 30, 10], clicks: 3, gapMs: 60 },
  error: { vibration: [15, 40, 15, 40, 15], clicks: 3, gapMs: 50 },
};

export function hapticPattern(kind: HapticKind | number): HapticPattern {
  return typeof kind === "number" ? { vibration: kind, clicks: 1, gapMs: 0 } : PATTERNS[kind];
}

let switchLabel: HTMLLabelElement | null = null;
let created = 0;

function hiddenSwitch(): HTMLLabelElement {
  if (switchLabel?.isConnected) return switchLabel;
  created += 1;
  const id = `__reelmark-haptic-${created}`;
  const input = document.createElement("input");
  input.type = "checkbox";
  input.setAttribute("switch", "");
  input.id = id;
  input.tabIndex = -1;
  input.setAttribute("aria-hidden", "true");
  input.style.all = "initial";
  const label = document.createElement("label");
  label.htmlFor = id;
  label.setAttribute("aria-hidden", "true");
  Object.assign(label.style, {
    position: "fixed",
    left: "-9999px",
    top: "-9999px",
    opacity: "0",
    pointerEvents: "none",
    display: "none",
    userSelect: "none",
  });
  label.appendChild(input);
  document.body.appendChild(label);
  switchLabel = label;
  return label;
}

export function triggerHaptic(kind: HapticKind | number = "light"): void {
  if (typeof window === "undefined") return;
  const pattern = hapticPattern(kind);
  if (typeof navigator.vibrate === "function") {
    navigator.vibrate(pattern.vibration);
    return;
  }
  const label = hiddenSwitch();
  label.click();
  for (let i = 1; i < pattern.clicks; i += 1) {
    setTimeout(() => label.click(), i * pattern.gapMs);
  }
}
