// A project page's tab.
import { AnimatedNavIcon } from "@/components/icons/animated/AnimatedNavIcon";
import { tabPageOf } from "../model/tabKeys";
import { TabChip } from "./TabChip";

export function PageTab({
  segment,
  active,
  onSelect,
  onClose,
}: {
  segment: string;
  active: boolean;
  onSelect: () => void;
  onClose: () => void;
}) {
  const page = tabPageOf(segment);
  if (!page) return null;
  return (
    <TabChip
      label={page.label}
      active={active}
      icon={(hovered) => <AnimatedNavIcon id={page.navId} hovered={hovered} size={active ? 16 : 18} />}
      onSelect={onSelect}
      onClose={onClose}
      inlineClose={false}
      activePadding="0 12px 0 10px"
      labelTestId={`desktop-tab-page-label-${segment}`}
      closeTestId={`desktop-tab-page-close-${segment}`}
    />
  );
}
