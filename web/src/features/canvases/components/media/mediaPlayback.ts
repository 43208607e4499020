// The playing elements of mounted media cards, so that other views can reach or pause them.
import type { TLShapeId } from "tldraw";

const elements = new Map<TLShapeId, HTMLMediaElement>();

export function registerMediaElement(id: TLShapeId, element: HTMLMediaElement | null): void {
  if (element) elements.set(id, element);
  else elements.delete(id);
}

export function mediaElementOf(id: TLShapeId): HTMLMediaElement | null {
  return elements.get(id) ?? null;
}

export function pauseAllMedia(): void {
  for (const element of elements.values()) if (!element.paused) element.pause();
}

export function toggleMediaPlayback(element: HTMLMediaElement): void {
  if (!element.paused) {
    element.pause();
    return;
  }
  // Browsers refuse playback without a gesture or a decodable source; the card stays paused.
  element.play().catch((reason: unknown) => console.warn("[reelmark-media] play() rejected", reason));
}
