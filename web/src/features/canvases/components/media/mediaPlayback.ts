// The playing elements of mounted media cards, so that other views (the player island, the slides
// editor, frame capture) can reach, drive or pause them.
import { atom, type TLShapeId } from "tldraw";

const elements = new Map<TLShapeId, HTMLMediaElement>();

/** Counts changes of the registry, so reactive readers of `mediaElementOf` follow mounts. */
export const mediaRegistryVersion = atom("mediaRegistryVersion", 0);

export function registerMediaElement(id: TLShapeId, element: HTMLMediaElement | null): void {
  if (element) {
    if (elements.get(id) === element) return;
    elements.set(id, element);
  } else if (!elements.delete(id)) return;
  mediaRegistryVersion.update((version) => version + 1);
}

export function mediaElementOf(id: TLShapeId): HTMLMediaElement | null {
  mediaRegistryVersion.get();
  return elements.get(id) ?? null;
}

export function pauseAllMedia(): void {
  for (const element of elements.values()) if (!element.paused) element.pause();
}

export function playMedia(element: HTMLMediaElement): void {
  // Browsers refuse playback without a gesture or a decodable source; the card stays paused.
  element.play().catch((reason: unknown) => console.warn("[reelmark-media] play() rejected", reason));
}

export function toggleMediaPlayback(element: HTMLMediaElement): void {
  if (element.paused) playMedia(element);
  else element.pause();
}

/** A fast seek lands on a nearby key frame where the browser offers one; exact seeks decode to the time. */
export function seekMedia(element: HTMLMediaElement, time: number, fast: boolean): void {
  if (fast && typeof element.fastSeek === "function") element.fastSeek(time);
  else element.currentTime = time;
}
