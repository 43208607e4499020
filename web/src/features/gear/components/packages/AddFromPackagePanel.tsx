// "Add from package" on the gear list: choose one of the user's packages, pick how many of each
// of its items to copy into the project, and add them, after a look at whether the catalogue
// entries of linked items changed since they were reviewed in the package.
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { toast } from "sonner";

import { Button } from "@/components/primitives/Button";
import { DependentEmptyState } from "@/components/primitives/DependentEmptyState";
import { FieldStepper, Input, SelectField } from "@/components/primitives/Input";
import { Skeleton } from "@/components/primitives/skeletons";
import { withCreateParam } from "@/lib/routing/createOnArrival";
import { cn } from "@/lib/util/cn";

import { fetchCatalogStamps } from "../../data/packages/catalogStamps";
import { useEquipmentPackages } from "../../data/packages/useEquipmentPackages";
import type { NewEquipment } from "../../data/useProjectEquipment";
import { gearSummaryKey, projectEquipmentKey, type EquipmentItem } from "../../model/equipment";
import {
  addButtonText,
  addedText,
  ALL_CHIP,
  changedCatalogItems,
  departmentChips,
  packagePayloads,
  pickedTotal,
  visiblePackageItems,
  type ChangedCatalogItem,
  type PackagePayload,
  type Picks,
} from "../../model/packages/addFromPackage";
import { CatalogChangedDialog } from "./CatalogChangedDialog";

export interface AddFromPackagePanelProps {
  projectId: string;
  addEquipment: (input: NewEquipment) => Promise<EquipmentItem | null>;
  onItemsAdded: (rows: { id: string; name: string; category: string | null }[]) => void;
}

const LABEL = "Add from package";
const HINT = "text-sm text-[var(--text-ter)]";

export function AddFromPackagePanel({ projectId, addEquipment, onItemsAdded }: AddFromPackagePanelProps) {
  const queryClient = useQueryClient();
  const { packages, isLoading, isError } = useEquipmentPackages();
  const [packageId, setPackageId] = useState("");
  const [picks, setPicks] = useState<Picks>({});
  const [search, setSearch] = useState("");
  const [chip, setChip] = useState(ALL_CHIP);
  const [adding, setAdding] = useState(false);
  const [changed, setChanged] = useState<ChangedCatalogItem[] | null>(null);

  const pack = packages.find((candidate) => candidate.id === packageId) ?? null;
  const total = pickedTotal(picks);
  const choose = (id: string) => {
    setPackageId(id);
    setPicks({});
    setSearch("");
    setChip(ALL_CHIP);
  };
  const setPick = (itemId: string, count: number) => setPicks((current) => ({ ...current, [itemId]: count }));

  // Every insert runs; the rows that were made are handed on either way, and only the picks of
  // the items that failed stay, so trying again never copies an item twice.
  const insert = async (payloads: PackagePayload[]) => {
    setAdding(true);
    try {
      const results = await Promise.allSettled(payloads.map((payload) => addEquipment(payload.input)));
      const created = results.flatMap((result) => (result.status === "fulfilled" && result.value ? [result.value] : []));
      await Promise.all([
        queryClient.invalidateQueries({ queryKey: projectEquipmentKey(projectId) }),
        queryClient.invalidateQueries({ queryKey: gearSummaryKey(projectId) }),
      ]);
      if (created.length > 0) onItemsAdded(created.map((row) => ({ id: row.id, name: row.name, category: row.category })));
      const failedItems = payloads.filter((_payload, index) => results[index]?.status === "rejected");
      if (failedItems.length > 0) {
        setPicks(Object.fromEntries(failedItems.map((payload) => [payload.itemId, payload.input.quantity])));
        return;
      }
      toast.success(addedText(created.length));
      setPicks({});
      setSearch("");
      setChip(ALL_CHIP);
    } finally {
      setAdding(false);
    }
  };

  const add = async () => {
    if (!pack) return;
    const payloads = packagePayloads(pack, picks);
    const picked = pack.items.filter((item) => (picks[item.id] ?? 0) > 0);
    const linkedIds = [...new Set(picked.flatMap((item) => (item.catalog_item_id ? [item.catalog_item_id] : [])))];
    const stamps = await fetchCatalogStamps(linkedIds);
    const flagged = stamps ? changedCatalogItems(picked, stamps) : [];
    if (flagged.length > 0) {
      setChanged(flagged);
      return;
    }
    await insert(payloads);
  };

  const body = () => {
    if (isLoading)
      return (
        <div className="flex flex-col gap-2">
          <Skeleton style={{ height: 32 }} />
          <Skeleton style={{ height: 32 }} />
        </div>
      );
    if (isError) return <p className={HINT}>Could not load your packages.</p>;
    if (packages.length === 0)
      return (
        <DependentEmptyState
          icon="package"
          title="There are no packages to add from."
          helper="Create the first package in your gear library."
          actionLabel="Create package"
          to={withCreateParam("/utilities/gear-packages", "package")}
        />
      );
    const items = pack ? visiblePackageItems(pack.items, chip, search) : [];
    return (
      <div className="flex flex-col gap-3">
        <SelectField label={LABEL} value={packageId} onChange={(event) => choose(event.target.value)}>
          <option value="" disabled>
            Select a package
          </option>
          {packages.map((candidate) => (
            <option key={candidate.id} value={candidate.id}>
              {`${candidate.name} (${candidate.items.length})`}
            </option>
          ))}
        </SelectField>
        {!pack ? <p className={HINT}>Select a package to add gear to this project.</p> : null}
        {pack && pack.items.length === 0 ? <p className={HINT}>This package has no items.</p> : null}
        {pack && pack.items.length > 0 ? (
          <>
            <div className="flex flex-wrap gap-1.5" role="group" aria-label="Departments">
              {departmentChips(pack.items).map((entry) => (
                <button
                  key={entry.value}
                  type="button"
                  aria-pressed={chip === entry.value}
                  className={cn(
                    "h-6 rounded-full border px-2.5 text-xs",
                    chip === entry.value ? "border-[var(--accent)] bg-[var(--bg-hover)] font-medium" : "border-[var(--border)]",
                  )}
                  onClick={() => setChip(entry.value)}
                >
                  {entry.label}
                </button>
              ))}
            </div>
            <Input
              placeholder="Search items…"
              aria-label="Search items…"
              value={search}
              onChange={(event) => setSearch(event.target.value)}
            />
            {items.length === 0 ? <p className={HINT}>No items match your search.</p> : null}
            <ul className="m-0 flex max-h-72 list-none flex-col overflow-auto p-0">
              {items.map((item) => (
                <li key={item.id} className="flex items-center gap-2 border-t py-1.5 text-sm" style={{ borderColor: "var(--border-sub)" }}>
                  <span className="min-w-0 flex-1 truncate">{item.name}</span>
                  <span className="text-xs text-[var(--text-ter)]">max {item.quantity}</span>
                  <FieldStepper
                    value={picks[item.id] ?? 0}
                    min={0}
                    max={item.quantity}
                    onChange={(count) => setPick(item.id, count)}
                    ariaLabel={`Quantity for ${item.name}`}
                  />
                </li>
              ))}
            </ul>
            <div className="flex items-center gap-2">
              <Button variant="ghost" size="sm" onClick={() => setPicks({})}>
                Clear
              </Button>
              <Button
                variant="ghost"
                size="sm"
                onClick={() =>
                  setPicks((current) => ({ ...current, ...Object.fromEntries(items.map((item) => [item.id, item.quantity])) }))
                }
              >
                Select all
              </Button>
              <Button variant="primary" size="sm" className="ml-auto" disabled={total === 0 || adding} onClick={() => void add()}>
                {adding ? "Adding…" : addButtonText(total)}
              </Button>
            </div>
          </>
        ) : null}
      </div>
    );
  };

  return (
    <section aria-label={LABEL} className="flex flex-col gap-2">
      {isLoading || isError || packages.length === 0 ? <h3 className="m-0 text-sm font-semibold">{LABEL}</h3> : null}
      {body()}
      <CatalogChangedDialog
        items={changed}
        onCancel={() => setChanged(null)}
        onConfirm={() => {
          setChanged(null);
          if (pack) void insert(packagePayloads(pack, picks));
        }}
      />
    </section>
  );
}
