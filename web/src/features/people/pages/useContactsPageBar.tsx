// The contacts page's top bar: the breadcrumb, Export and Add contact on a desktop; round AI
// import and New contact buttons on a phone.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { Icon } from "@/components/icons/Icon";
import { BarButton } from "@/components/primitives/Button/BarButton";
import { CreateButton } from "@/features/projects/components/CreateButton";
import { useImportPageBar } from "./useImportPageBar";

const CONTACTS_TRAIL = [{ label: "Contacts" }] as const;

export function useContactsPageBar(options: { isMobile: boolean; count: number; onExport(): void; onAdd(): void; onImport(): void }) {
  const { isMobile, count, onExport, onAdd, onImport } = options;
  useImportPageBar({ trail: CONTACTS_TRAIL, isMobile, count, createLabel: "New contact", onCreate: onAdd, onImport });
  const { setPrimaryAction } = useBarControls();
  useEffect(() => {
    if (isMobile) return;
    setPrimaryAction(
      <div className="flex items-center gap-2">
        <BarButton
          variant="ghost"
          icon={<Icon name="download" size="sm" />}
          label="Export"
          aria-label="Export JSON"
          disabled={count === 0}
          onClick={onExport}
        />
        <CreateButton label="Add contact" onClick={onAdd} />
      </div>,
    );
    return () => setPrimaryAction(null);
  }, [count, isMobile, onAdd, onExport, setPrimaryAction]);
}
