// Customise mode on a phone: a floating bar with "Add widget" (opening the catalogue in a bottom
// drawer) and "Done". Adding a widget closes the drawer; resizing keeps it open.
import { useEffect, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Drawer } from "@/components/primitives/Drawer";
import { triggerHaptic } from "@/lib/native/haptics";
import { WidgetSearchPanel, type WidgetSearchPanelProps } from "./WidgetSearchPanel";

export interface MobileEditBarProps extends Omit<WidgetSearchPanelProps, "onClose" | "className"> {
  isEditMode: boolean;
  onExitEdit: () => void;
}

export function MobileEditBar({ isEditMode, onExitEdit, ...catalogue }: MobileEditBarProps) {
  const [drawerOpen, setDrawerOpen] = useState(false);
  useEffect(() => {
    if (!isEditMode) setDrawerOpen(false);
  }, [isEditMode]);
  if (!isEditMode) return null;
  return (
    <>
      <div
        className="fixed left-1/2 z-40 flex -translate-x-1/2 gap-2 border border-white/10 p-1.5 shadow-xl"
        style={{
          bottom: "calc(env(safe-area-inset-bottom) + 8px)",
          borderRadius: 26,
          background: "color-mix(in srgb, var(--color-popover) 68%, transparent)",
          backdropFilter: "blur(24px) saturate(1.7)",
        }}
      >
        <Button
          size="lg"
          leadingIcon={<Icon name="plus" size="sm" />}
          onClick={() => {
            triggerHaptic("light");
            setDrawerOpen(true);
          }}
        >
          Add widget
        </Button>
        <Button
          size="lg"
          variant="secondary"
          leadingIcon={<Icon name="check" size="sm" />}
          onClick={() => {
            triggerHaptic("light");
            onExitEdit();
          }}
        >
          Done
        </Button>
      </div>
      <Drawer open={drawerOpen} onOpenChange={setDrawerOpen}>
        <Drawer.Content
          placement="bottom"
          height="auto"
          hideCloseButton
          aria-label="Add widget"
          aria-describedby={undefined}
          style={{ maxHeight: "82dvh", padding: "16px 12px calc(env(safe-area-inset-bottom) + 16px)" }}
        >
          <Drawer.Title className="sr-only">Add widget</Drawer.Title>
          <WidgetSearchPanel
            {...catalogue}
            className="w-full"
            // The catalogue closes itself after an add, which closes the drawer.
            onClose={() => setDrawerOpen(false)}
          />
        </Drawer.Content>
      </Drawer>
    </>
  );
}
