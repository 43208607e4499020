// The contacts page's top bar: the breadcrumb, Export and Add contact on a desktop; round AI
// import and New contact buttons on a phone.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { useTopbarBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { Icon } from "@/components/icons/Icon";
import { BarButton } from "@/components/primitives/Button/BarButton";
import { Button } from "@/components/primitives/Button";
import { CreateButton } from "@/features/projects/components/CreateButton";

const CONTACTS_TRAIL = [{ label: "Contacts" }] as const;

export function useContactsPageBar(options: { isMobile: boolean; count: number; onExport(): void; onAdd(): void; onImport(): void }) {
  const setBase = useTopbarBreadcrumb()?.setBase;
  const { setPrimaryAction, setMobileActions, setMobileCount } = useBarControls();
  const { isMobile, count, onExport, onAdd, onImport } = options;
  useEffect(() => {
    if (!setBase) return;
    setBase(CONTACTS_TRAIL);
    return () => setBase(null);
  }, [setBase]);
  useEffect(() => {
    if (isMobile) {
      setMobileActions(
        <div className="flex items-center gap-2">
          <Button
            variant="ai"
            size="icon-circle"
            aria-label="AI import"
            onClick={onImport}
            leadingIcon={<Icon name="sparkles" size="sm" />}
          />
          <CreateButton label="New contact" iconOnly onClick={onAdd} />
        </div>,
      );
      setMobileCount(count);
      return () => {
        setMobileActions(null);
        setMobileCount(null);
      };
    }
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
  }, [count, isMobile, onAdd, onExport, onImport, setMobileActions, setMobileCount, setPrimaryAction]);
}
