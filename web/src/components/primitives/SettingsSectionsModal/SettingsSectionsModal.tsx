// A settings dialog made of sections: a rail beside the active section on wide windows, a list
// that opens one section at a time on a phone. Every opening starts at the first section.
import { useState, type ReactNode } from "react";

import { useIsMobile } from "@/lib/host/useIsMobile";
import { Modal, type ModalSize } from "../Modal";
import { DesktopSettings } from "./DesktopSettings";
import { PhoneSettings } from "./PhoneSettings";
import { activeItem, firstItemId, type SettingsNav, type SettingsSectionGroup } from "./settingsSections";

export type { SettingsNav, SettingsSectionGroup, SettingsSectionItem } from "./settingsSections";

export interface SettingsSectionsModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: ReactNode;
  description?: ReactNode;
  groups: SettingsSectionGroup[];
  defaultItemId?: string;
  size?: ModalSize;
  railWidth?: number;
  railAriaLabel?: string;
  desktopHeight?: string;
}

export function SettingsSectionsModal({
  open,
  onOpenChange,
  title,
  description,
  groups,
  defaultItemId,
  size = "xl",
  railWidth = 208,
  railAriaLabel = "Settings sections",
  desktopHeight = "min(680px, calc(100vh - 64px))",
}: SettingsSectionsModalProps) {
  const mobile = useIsMobile();
  const [activeId, setActiveId] = useState(() => firstItemId(groups, defaultItemId));
  const [view, setView] = useState<"list" | "section">("list");
  const [shownOpen, setShownOpen] = useState(open);
  // Each opening starts again at the first section and, on a phone, at the list.
  if (open !== shownOpen) {
    setShownOpen(open);
    if (open) {
      setActiveId(firstItemId(groups, defaultItemId));
      setView("list");
    }
  }

  const active = activeItem(groups, activeId);
  const goTo = (id: string) => {
    setActiveId(id);
    setView("section");
  };
  const nav: SettingsNav = { activeId: active?.id ?? "", goTo };
  const content = active?.render(nav);

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size={size}
        {...(description === undefined ? { "aria-describedby": undefined } : {})}
        style={{ height: mobile ? undefined : desktopHeight, padding: 0, overflow: "hidden" }}
      >
        {mobile ? (
          <PhoneSettings
            title={title}
            description={description}
            groups={groups}
            active={active}
            view={view}
            onOpenSection={goTo}
            onBack={() => setView("list")}
            content={content}
          />
        ) : (
          <DesktopSettings
            title={title}
            description={description}
            groups={groups}
            active={active}
            onChoose={setActiveId}
            railWidth={railWidth}
            railAriaLabel={railAriaLabel}
            content={content}
          />
        )}
      </Modal.Content>
    </Modal>
  );
}
