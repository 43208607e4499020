import type { Platform } from "../../providers/platform";

export function splitShortcutLabel(platform: Platform): string {
  return platform === "windows" || platform === "linux" ? "Ctrl+\\" : "⌘\\";
}
