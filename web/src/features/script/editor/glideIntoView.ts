// Brings an element to the middle (or the top) of its scrolling container with a smooth scroll. A
// smooth scroll across a long script runs for over a second before the element is even on screen,
// so the view first jumps to where the element shows near its place and glides only the last stretch.
const GLIDE_SHARE = 0.4;

export type GlideAlign = "center" | "start";

export function glideIntoView(element: HTMLElement, scroller: HTMLElement | null, align: GlideAlign = "center"): void {
  if (scroller) {
    const view = scroller.getBoundingClientRect();
    const box = element.getBoundingClientRect();
    const distance = align === "start" ? box.top - view.top : box.top + box.height / 2 - (view.top + view.height / 2);
    const glide = view.height * GLIDE_SHARE;
    if (Math.abs(distance) > glide) scroller.scrollBy({ top: distance - Math.sign(distance) * glide, behavior: "instant" });
  }
  element.scrollIntoView({ behavior: "smooth", block: align });
}
