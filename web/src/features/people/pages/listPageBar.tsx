// What the top bars of the people and gear lists share: the three views a list shows in, and the
// list's count on a phone.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { Icon } from "@/components/icons/Icon";

export type ListViewMode = "table" | "cards" | "list";

export const LIST_VIEWS = [
  { value: "table" as const, label: "Table", icon: <Icon name="table" size="sm" /> },
  { value: "cards" as const, label: "Cards", icon: <Icon name="layout-grid" size="sm" /> },
  { value: "list" as const, label: "List", icon: <Icon name="list" size="sm" /> },
];

/** Shows `count` in the phone's bar; nothing on a desktop. */
export function useMobileListCount(isMobile: boolean, count: number | null): void {
  const { setMobileCount } = useBarControls();
  useEffect(() => {
    setMobileCount(isMobile ? count : null);
    return () => setMobileCount(null);
  }, [count, isMobile, setMobileCount]);
}
