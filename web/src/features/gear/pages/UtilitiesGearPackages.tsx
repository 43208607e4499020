// The gear packages page: the user's reusable gear kits in a list, the chosen one's items by
// department, edited in place or in dialogs, exported as PDF or a package file and filled by
// the smart import.
import { plural } from "@/lib/util/plural";
import { itemCountText } from "../model/gearListView";
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo, useRef, useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker";
import { GEAR_PACKAGES_TABLE_SKELETON, ListRowSkeleton } from "@/components/primitives/skeletons";
import { UtilityEmptyState } from "@/components/primitives/UtilitySidebar";
import { AISmartImportModal } from "@/features/people/components/smartImport/AISmartImportModal";
import { QuestionDialog, type ConfirmQuestion } from "@/features/workspaces/components/QuestionDialog";
import { useAuth } from "@/lib/auth/AuthProvider";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { useCreateOnArrival } from "@/lib/routing/createOnArrival";

import { GearCatalogMatchDialog } from "../components/catalog/GearCatalogMatchDialog";
import { MobilePackageList } from "../components/packages/MobilePackageList";
import { PackageDetail } from "../components/packages/PackageDetail";
import { PackageDialogs, type PackageDialog } from "../components/packages/PackageDialogs";
import type { PackageItemHandlers } from "../components/packages/PackageItemRow";
import { PackageSelectionBar } from "../components/packages/PackageSelectionBar";
import { PackagesSidebar } from "../components/packages/PackagesSidebar";
import { useGearDepartments } from "../data/useGearDepartments";
import { useUnlinkCatalogItem } from "../data/catalog/useCatalogLinks";
import { useGearCatalogItemsBatch } from "../data/catalog/useGearCatalogItem";
import { createSmartPackage, SMART_PACKAGE_FAILED_TEXT } from "../data/packages/smartPackageImport";
import { useEquipmentPackages } from "../data/packages/useEquipmentPackages";
import {
  chosenPackage,
  equipmentPackagesKey,
  PACKAGE_ICON,
  type CatalogFigures,
  type EquipmentPackage,
  type EquipmentPackageItem,
} from "../model/packages/equipmentPackage";
import { linkedCatalogIds } from "../model/packages/packageExport";
import { usePackagesPageBar } from "./usePackagesPageBar";

const EMPTY_HINT = "Create your first equipment package to start building reusable gear kits.";

export default function UtilitiesGearPackages() {
  const userId = useAuth().user?.id ?? null;
  const queryClient = useQueryClient();
  const packagesApi = useEquipmentPackages();
  const { packages, isLoading } = packagesApi;
  const { departments, deptLabel, deptOrder } = useGearDepartments();
  const isMobile = useIsMobile();
  const [chosenId, setChosenId] = useState<string | null>(null);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [dialog, setDialog] = useState<PackageDialog | null>(null);
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  const [importOpen, setImportOpen] = useState(false);
  const filePicker = useRef<FilePickerHandle>(null);

  const chosen = chosenPackage(packages, chosenId);
  const catalogIds = useMemo(() => linkedCatalogIds(packages), [packages]);
  const entries = useGearCatalogItemsBatch(catalogIds).data;
  const figureMap = useMemo(
    () =>
      new Map<string, CatalogFigures>(
        (entries ?? []).map((entry) => [entry.id, { weight_kg: entry.weight_kg, power_watts: entry.power_watts }]),
      ),
    [entries],
  );
  const { mutate: unlink } = useUnlinkCatalogItem();
  const [matching, setMatching] = useState<EquipmentPackageItem | null>(null);
  const unlinkItem = (item: EquipmentPackageItem) => unlink({ equipmentId: item.id, table: "equipment_package_items" });

  const choose = useCallback((id: string | null) => {
    setChosenId(id);
    setSelected(new Set());
  }, []);
  const openNew = useCallback(() => setDialog({ kind: "new" }), []);
  const openImport = useCallback(() => setImportOpen(true), []);
  const openAddItem = useCallback(
    (pack: EquipmentPackage, category?: string) =>
      setDialog({ kind: "add-item", pack, category: category ?? departments[0]?.value ?? "other" }),
    [departments],
  );
  useCreateOnArrival("package", openNew);
  usePackagesPageBar({
    isMobile,
    count: packages.length,
    hasChosen: chosen !== null,
    onExport: useCallback(() => (chosen ? setDialog({ kind: "export", pack: chosen }) : undefined), [chosen]),
    onAddItem: useCallback(() => (chosen ? openAddItem(chosen) : undefined), [chosen, openAddItem]),
    onImportFile: useCallback(() => filePicker.current?.open(), []),
    onNewPackage: openNew,
    onImport: openImport,
  });

  const askDeletePackage = (pack: EquipmentPackage) =>
    setQuestion({
      title: "Delete package",
      text: "This will permanently remove this equipment package and all its items. This cannot be undone.",
      cancelLabel: "Cancel",
      confirmLabel: "Delete",
      onConfirm: () =>
        packagesApi.deletePackage.mutate(pack.id, {
          onSuccess: () => {
            if (pack.id === chosen?.id) choose(null);
          },
        }),
    });
  const askRemoveItem = (item: EquipmentPackageItem) =>
    setQuestion({
      title: "Remove item",
      text: `"${item.name}" will be removed from this package. This cannot be undone.`,
      cancelLabel: "Cancel",
      confirmLabel: "Remove",
      onConfirm: () => packagesApi.removeItem.mutate(item.id),
    });
  const askRemoveSelected = () =>
    setQuestion({
      title: `Remove ${plural(selected.size, "item")}`,
      text: "The selected items will be removed from this package. This cannot be undone.",
      cancelLabel: "Cancel",
      confirmLabel: "Remove",
      onConfirm: () => {
        for (const id of selected) packagesApi.removeItem.mutate(id);
        setSelected(new Set());
      },
    });

  const handlers: PackageItemHandlers = {
    onToggle: (item) =>
      setSelected((current) => {
        const next = new Set(current);
        if (next.has(item.id)) next.delete(item.id);
        else next.add(item.id);
        return next;
      }),
    onChange: (item, changes) => packagesApi.updateItem.mutate({ id: item.id, ...changes }),
    onEdit: (item) => setDialog({ kind: "edit-item", item }),
    onRemove: askRemoveItem,
    onLink: setMatching,
    onUnlink: unlinkItem,
  };
  const selectSection = (items: readonly EquipmentPackageItem[], select: boolean) =>
    setSelected((current) => {
      const next = new Set(current);
      for (const item of items) {
        if (select) next.add(item.id);
        else next.delete(item.id);
      }
      return next;
    });

  const importGear = async (extracted: Parameters<typeof createSmartPackage>[0]) => {
    if (!userId) return;
    try {
      const id = await createSmartPackage(extracted, userId);
      choose(id);
      toast.info(`Package "${extracted.package_name}" created with ${itemCountText(extracted.items.length)}`);
    } catch (error) {
      toast.error(error instanceof Error ? error.message : SMART_PACKAGE_FAILED_TEXT);
    } finally {
      void queryClient.invalidateQueries({ queryKey: equipmentPackagesKey });
    }
  };

  const body = () => {
    if (isLoading)
      return isMobile ? (
        <div className="h-24 animate-pulse rounded-lg bg-[var(--bg-hover)]" />
      ) : (
        <ListRowSkeleton {...GEAR_PACKAGES_TABLE_SKELETON} />
      );
    if (packages.length === 0)
      return (
        <UtilityEmptyState
          className="mt-12"
          icon={<Icon name={PACKAGE_ICON} size="md" />}
          title="No packages yet"
          helper={EMPTY_HINT}
          ctaLabel="Create package"
          onCta={openNew}
        />
      );
    if (isMobile)
      return (
        <MobilePackageList
          packages={packages}
          chosenId={chosen?.id ?? null}
          figures={figureMap}
          deptLabel={deptLabel}
          deptOrder={deptOrder}
          onChoose={choose}
          onRename={(pack) => setDialog({ kind: "rename", pack })}
          onDuplicate={(pack) => packagesApi.duplicatePackage.mutate(pack.id)}
          onDelete={askDeletePackage}
          onAddItem={(pack) => openAddItem(pack)}
          onEditItem={handlers.onEdit}
          onRemoveItem={askRemoveItem}
        />
      );
    if (!chosen) return null;
    return (
      <PackageDetail
        pack={chosen}
        selected={selected}
        figures={figureMap}
        handlers={handlers}
        deptLabel={deptLabel}
        deptOrder={deptOrder}
        onSelectAll={selectSection}
        onAddItem={(department) => openAddItem(chosen, department)}
      />
    );
  };

  return (
    <div data-testid="gear-packages-page" className="flex h-full min-h-0 w-full">
      {isMobile ? null : (
        <PackagesSidebar
          packages={packages}
          chosenId={chosen?.id ?? null}
          onChoose={choose}
          onNew={openNew}
          onImport={openImport}
          onRename={(pack) => setDialog({ kind: "rename", pack })}
          onOwnerDetails={(pack) => setDialog({ kind: "owner", pack })}
          onDuplicate={(pack) => packagesApi.duplicatePackage.mutate(pack.id)}
          onExport={(pack) => setDialog({ kind: "export", pack })}
          onDelete={askDeletePackage}
        />
      )}
      <main className="min-w-0 flex-1 overflow-auto p-4">
        {isMobile ? (
          <h1 className="mb-3 mt-0 text-lg font-semibold">
            Equipment Packages <span className="tabular-nums text-[var(--text-ter)]">{packages.length}</span>
          </h1>
        ) : null}
        {body()}
      </main>
      {chosen && !isMobile ? (
        <PackageSelectionBar
          count={selected.size}
          total={chosen.items.length}
          onSelectAll={() => setSelected(new Set(chosen.items.map((item) => item.id)))}
          onRemove={askRemoveSelected}
          onClear={() => setSelected(new Set())}
        />
      ) : null}
      <PackageDialogs
        dialog={dialog}
        onClose={() => setDialog(null)}
        api={packagesApi}
        onCreated={(pack) => choose(pack.id)}
        onLink={setMatching}
        onUnlink={unlinkItem}
      />
      <FilePicker ref={filePicker} accept=".json,application/json" onPick={([file]) => void packagesApi.importPackages(file)} />
      {matching ? (
        <GearCatalogMatchDialog
          open
          onOpenChange={(open) => (open ? undefined : setMatching(null))}
          equipmentId={matching.id}
          equipmentName={matching.name}
          equipmentCategory={matching.category}
          table="equipment_package_items"
        />
      ) : null}
      <QuestionDialog question={question} onClose={() => setQuestion(null)} />
      <AISmartImportModal
        open={importOpen}
        onOpenChange={setImportOpen}
        mode="gear"
        onImportGear={(extracted) => void importGear(extracted)}
      />
    </div>
  );
}
