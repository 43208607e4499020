// The phone layout's header row: the Contents toggle, the Panels toggle and the overflow menu, and
// the two panels as tall bottom sheets.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { MobileToolbarOverflow, type MobileToolbarAction } from "@/components/primitives/mobile/MobileToolbarOverflow";
import { Drawer } from "@/components/primitives/Drawer";

export interface PhoneHeaderProps {
  showContentsToggle: boolean;
  showPanelsToggle: boolean;
  onContents: () => void;
  onPanels: () => void;
  actions: MobileToolbarAction[];
}

export function PhoneHeader({ showContentsToggle, showPanelsToggle, onContents, onPanels, actions }: PhoneHeaderProps) {
  return (
    <div className="flex items-center justify-between gap-2 border-b px-3 py-2">
      {showContentsToggle ? (
        <button
          type="button"
          aria-label="Contents"
          className="flex items-center gap-1 rounded-full border px-3 py-1 text-sm"
          onClick={onContents}
        >
          <Icon name="list" size="sm" />
          Contents
        </button>
      ) : (
        <span />
      )}
      <div className="flex items-center gap-2">
        {showPanelsToggle ? (
          <button
            type="button"
            aria-label="Panels"
            className="flex items-center gap-1 rounded-full border px-3 py-1 text-sm"
            onClick={onPanels}
          >
            <Icon name="panel-right" size="sm" />
            Panels
          </button>
        ) : null}
        <MobileToolbarOverflow actions={actions} />
      </div>
    </div>
  );
}

export function PhoneSheet({
  open,
  onOpenChange,
  title,
  children,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  children: ReactNode;
}) {
  return (
    <Drawer open={open} onOpenChange={onOpenChange}>
      <Drawer.Content
        placement="bottom"
        height="92vh"
        hideCloseButton
        aria-label={title}
        style={{ borderTopLeftRadius: 16, borderTopRightRadius: 16 }}
      >
        <div className="flex items-center justify-between border-b px-4 py-2">
          <Drawer.Title>{title}</Drawer.Title>
          <Drawer.Close aria-label="Close" className="rounded p-1 hover:bg-muted">
            <Icon name="x" size="md" />
          </Drawer.Close>
        </div>
        <div className="min-h-0 flex-1 overflow-auto">{children}</div>
      </Drawer.Content>
    </Drawer>
  );
}
