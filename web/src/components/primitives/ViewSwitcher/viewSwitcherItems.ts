import type { ReactNode } from "react";

export interface ViewSwitcherItem<V extends string = string> {
  value: V;
  label: ReactNode;
  icon?: ReactNode;
  disabled?: boolean;
  ariaLabel?: string;
}

export const SWITCH_EASE = [0.32, 0.72, 0, 1] as const;
