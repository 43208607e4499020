// The gear packages page's top bar: the breadcrumb, Import, Export and Add item on a desktop;
// round AI import and New package buttons with the package count on a phone.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { useTopbarBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { Icon } from "@/components/icons/Icon";
import { BarButton } from "@/components/primitives/Button/BarButton";
import { Button } from "@/components/primitives/Button";
import { CreateButton } from "@/features/projects/components/CreateButton";

const PACKAGES_TRAIL = [{ label: "Equipment" }] as const;

export interface PackagesPageBarOptions {
  isMobile: boolean;
  count: number;
  hasChosen: boolean;
  onExport(): void;
  /** Opens the chooser of a package file. */
  onImportFile(): void;
  onAddItem(): void;
  onNewPackage(): void;
  onImport(): void;
}

export function usePackagesPageBar(options: PackagesPageBarOptions) {
  const { isMobile, count, hasChosen, onExport, onImportFile, onAddItem, onNewPackage, onImport } = options;
  const setBase = useTopbarBreadcrumb()?.setBase;
  const { setPrimaryAction, setMobileActions, setMobileCount } = useBarControls();
  useEffect(() => {
    if (!setBase) return;
    setBase(PACKAGES_TRAIL);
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
          <CreateButton label="New package" iconOnly onClick={onNewPackage} />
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
          icon={<Icon name="upload" size="sm" />}
          label="Import"
          aria-label="Import packages"
          onClick={onImportFile}
        />
        <BarButton
          variant="ghost"
          icon={<Icon name="download" size="sm" />}
          label="Export"
          aria-label="Export package"
          disabled={!hasChosen}
          onClick={onExport}
        />
        <CreateButton label="Add item" disabled={!hasChosen} onClick={onAddItem} />
      </div>,
    );
    return () => setPrimaryAction(null);
  }, [
    count,
    hasChosen,
    isMobile,
    onAddItem,
    onExport,
    onImport,
    onImportFile,
    onNewPackage,
    setMobileActions,
    setMobileCount,
    setPrimaryAction,
  ]);
}
