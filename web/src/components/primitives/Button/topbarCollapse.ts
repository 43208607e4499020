// Which parts of the page top bar fold as it narrows. Each flag switches on at its width and off
// only 20 px above it, so a bar resting near a threshold does not flicker.

export interface TopbarCollapse {
  rightSecondaryIconOnly: boolean;
  switcherCollapsed: boolean;
  rightPrimaryIconOnly: boolean;
}

export const TOPBAR_EXPANDED: TopbarCollapse = Object.freeze({
  rightSecondaryIconOnly: false,
  switcherCollapsed: false,
  rightPrimaryIconOnly: false,
});

export const TOPBAR_THRESHOLDS: Readonly<Record<keyof TopbarCollapse, number>> = {
  rightSecondaryIconOnly: 1080,
  switcherCollapsed: 976,
  rightPrimaryIconOnly: 924,
};

export const TOPBAR_HYSTERESIS = 20;

export function nextFlag(on: boolean, width: number, threshold: number): boolean {
  return on ? width < threshold + TOPBAR_HYSTERESIS : width <= threshold;
}

/** The model at a new width; the same object when no flag changes. */
export function collapseAtWidth(previous: TopbarCollapse, width: number): TopbarCollapse {
  const next: TopbarCollapse = {
    rightSecondaryIconOnly: nextFlag(previous.rightSecondaryIconOnly, width, TOPBAR_THRESHOLDS.rightSecondaryIconOnly),
    switcherCollapsed: nextFlag(previous.switcherCollapsed, width, TOPBAR_THRESHOLDS.switcherCollapsed),
    rightPrimaryIconOnly: nextFlag(previous.rightPrimaryIconOnly, width, TOPBAR_THRESHOLDS.rightPrimaryIconOnly),
  };
  const same =
    next.rightSecondaryIconOnly === previous.rightSecondaryIconOnly &&
    next.switcherCollapsed === previous.switcherCollapsed &&
    next.rightPrimaryIconOnly === previous.rightPrimaryIconOnly;
  return same ? previous : next;
}
