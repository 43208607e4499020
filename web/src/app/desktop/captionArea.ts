// How much of the title bar's right end the page's caption buttons take. The shell's window has
// no native frame on Windows and Linux, so the page draws the buttons there; on the Mac the
// system's own window buttons stay.
import type { Platform } from "../providers/platform";

export const CAPTION_BUTTON_WIDTH = 46;
export const TITLE_BAR_HEIGHT = 44;

export function captionAreaWidth(platform: Platform): number {
  return platform === "windows" || platform === "linux" ? 3 * CAPTION_BUTTON_WIDTH : 0;
}
