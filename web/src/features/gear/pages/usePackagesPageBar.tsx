// The gear packages page's top bar: the breadcrumb, Import, Export and Add item on a desktop;
// round AI import and New package buttons with the package count on a phone.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { Icon } from "@/components/icons/Icon";
import { BarButton } from "@/components/primitives/Button/BarButton";
import { useImportPageBar } from "@/features/people/pages/useImportPageBar";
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
  useImportPageBar({ trail: PACKAGES_TRAIL, isMobile, count, createLabel: "New package", onCreate: onNewPackage, onImport });
  const { setPrimaryAction } = useBarControls();
  useEffect(() => {
    if (isMobile) return;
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
  }, [hasChosen, isMobile, onAddItem, onExport, onImportFile, setPrimaryAction]);
}
