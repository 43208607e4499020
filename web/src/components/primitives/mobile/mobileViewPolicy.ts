// How list pages adapt their settings to the phone layout.

export function pickMobileValue<T>(isMobile: boolean, desktop: T, mobile: T): T {
  return isMobile ? mobile : desktop;
}

/** One column on a phone; otherwise the count, at least one. */
export function mobileColumnCount(isMobile: boolean, count: number): number {
  return isMobile ? 1 : Math.max(1, count);
}

/** Every view mode is allowed on a phone. */
export function mobileViewMode<M extends string>(mode: M): M {
  return mode;
}
