// Switches between a page's views: segments in the top bar, folded into a menu when the bar
// is too narrow for them.
import { useTopbarCollapse } from "../Button/TopbarCollapseProvider";
import { MenuSwitcher } from "./MenuSwitcher";
import { SegmentedSwitcher } from "./SegmentedSwitcher";
import type { ViewSwitcherItem } from "./viewSwitcherItems";

export type { ViewSwitcherItem } from "./viewSwitcherItems";

export interface ViewSwitcherProps<V extends string> {
  items: ViewSwitcherItem<V>[];
  value: V | undefined;
  onValueChange: (value: V) => void;
  compact?: boolean;
  /** Follow the top bar and fold into a menu when it says so. */
  collapsible?: boolean;
  /** A hidden copy used only to measure widths: no pill, no measuring. */
  measuring?: boolean;
  "aria-label"?: string;
  className?: string;
}

export function ViewSwitcher<V extends string>({
  collapsible = false,
  compact = false,
  measuring = false,
  ...props
}: ViewSwitcherProps<V>) {
  const { switcherCollapsed } = useTopbarCollapse();
  if (collapsible && switcherCollapsed) return <MenuSwitcher {...props} />;
  return <SegmentedSwitcher compact={compact} measuring={measuring} {...props} />;
}
