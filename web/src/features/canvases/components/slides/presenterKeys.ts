// What a key does in presenter mode. Typing into a field never drives the show, and Space on a
// media player plays or pauses it instead of advancing.
export type PresenterKeyAction = "next" | "previous" | "exit" | null;

const PLAYBACK = "[data-reelmark-playback='true']";

function typingInto(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.tagName === "INPUT" || target.tagName === "TEXTAREA") return true;
  return target.isContentEditable || target.closest('[contenteditable]:not([contenteditable="false"])') !== null;
}

export function presenterKeyAction(key: string, target: EventTarget | null): PresenterKeyAction {
  if (typingInto(target)) return null;
  if (key === " " && target instanceof Element && target.closest(PLAYBACK)) return null;
  if (key === "ArrowRight" || key === " ") return "next";
  if (key === "ArrowLeft") return "previous";
  if (key === "Escape") return "exit";
  return null;
}
