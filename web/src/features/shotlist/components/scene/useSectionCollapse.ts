// A scene section's fold: each section folds on its own; the toolbar's Collapse All or Expand All
// sets every one.
import { useEffect, useState } from "react";

export function useSectionCollapse(collapseAll: boolean): { collapsed: boolean; toggle: () => void } {
  const [collapsed, setCollapsed] = useState(collapseAll);
  useEffect(() => setCollapsed(collapseAll), [collapseAll]);
  return { collapsed, toggle: () => setCollapsed((current) => !current) };
}
