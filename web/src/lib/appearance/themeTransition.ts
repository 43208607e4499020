// The theme switch: a wave that reveals the new theme from the last pointer press (or the
// centre), or an instant change without transitions where motion is reduced or view
// transitions are missing.

const WAVE_DURATION_MS = 520;
const WAVE_MARGIN_PX = 110;
const WAVE_PROPERTIES = ["--rk-theme-wave-duration", "--rk-theme-wave-x", "--rk-theme-wave-y", "--rk-theme-wave-target"];
const FLASH_GUARD_RULE = "*,*::before,*::after{transition:none !important;animation-duration:0s !important;animation-delay:0s !important;}";

let lastPointer: { x: number; y: number } | null = null;

// Installed when the module loads, so the wave knows where the user last pressed.
if (typeof window !== "undefined") {
  window.addEventListener(
    "pointerdown",
    (event) => {
      lastPointer = { x: event.clientX, y: event.clientY };
    },
    { capture: true, passive: true },
  );
}

// Lets a class change repaint at once instead of animating every coloured element.
export function runFlashGuard(): void {
  if (typeof document === "undefined") return;
  const style = document.createElement("style");
  style.setAttribute("data-theme-flash-guard", "");
  style.textContent = FLASH_GUARD_RULE;
  document.head.appendChild(style);
  void document.documentElement.offsetHeight;
  requestAnimationFrame(() => requestAnimationFrame(() => style.remove()));
}

function prefersReducedMotion(): boolean {
  return typeof window.matchMedia === "function" && window.matchMedia("(prefers-reduced-motion: reduce)").matches;
}

export function waveGeometry(point: { x: number; y: number } | null, width: number, height: number) {
  const origin = point ?? { x: width / 2, y: height / 2 };
  const farthest = Math.max(
    ...[
      [0, 0],
      [width, 0],
      [0, height],
      [width, height],
    ].map(([x, y]) => Math.hypot(x! - origin.x, y! - origin.y)),
  );
  return { x: origin.x, y: origin.y, target: (farthest + WAVE_MARGIN_PX) * 2 * 1.05 };
}

type ViewTransitionDocument = Document & {
  startViewTransition?: (update: () => void) => { ready: Promise<void>; finished: Promise<void> };
};

export function runThemeTransition(apply: () => void): void {
  if (typeof document === "undefined") {
    apply();
    return;
  }
  const doc = document as ViewTransitionDocument;
  if (typeof doc.startViewTransition !== "function" || prefersReducedMotion()) {
    runFlashGuard();
    apply();
    return;
  }
  const width = window.visualViewport?.width ?? window.innerWidth;
  const height = window.visualViewport?.height ?? window.innerHeight;
  const wave = waveGeometry(lastPointer, width, height);
  const root = document.documentElement;
  root.style.setProperty("--rk-theme-wave-duration", `${WAVE_DURATION_MS}ms`);
  root.style.setProperty("--rk-theme-wave-x", `${wave.x}px`);
  root.style.setProperty("--rk-theme-wave-y", `${wave.y}px`);
  root.style.setProperty("--rk-theme-wave-target", `${wave.target}px`);
  const transition = doc.startViewTransition(apply);
  transition.ready.then(() => root.setAttribute("data-rk-theme-vt", "active")).catch(() => undefined);
  transition.finished
    .catch(() => undefined)
    .then(() => {
      root.removeAttribute("data-rk-theme-vt");
      for (const property of WAVE_PROPERTIES) root.style.removeProperty(property);
    });
}
