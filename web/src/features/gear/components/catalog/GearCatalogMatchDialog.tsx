// "Link to Gear Intelligence": search the catalogue for one gear row and link it by hand. A name
// the catalogue did not know teaches it an alias; gear it lacks can be requested instead.
import { useEffect, useState, type FormEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { shouldStoreAlias, type CatalogMatchRow } from "../../model/catalog/catalogMatch";
import type { CatalogLinkTable } from "../../data/catalog/catalogCalls";
import { useCreateGearAlias, useLinkCatalogItem, useMatchGearCatalog } from "../../data/catalog/useCatalogLinks";
import { CatalogMatchList } from "./CatalogMatchList";
import { MissingGearForm } from "./MissingGearForm";

export interface GearCatalogMatchDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  equipmentId: string;
  equipmentName: string;
  equipmentCategory?: string | null;
  table?: CatalogLinkTable;
  onLinked?: () => void;
}

export function GearCatalogMatchDialog({
  open,
  onOpenChange,
  equipmentId,
  equipmentName,
  equipmentCategory,
  table = "project_equipment",
  onLinked,
}: GearCatalogMatchDialogProps) {
  const [query, setQuery] = useState(equipmentName);
  const [mode, setMode] = useState<"search" | "missing">("search");
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const search = useMatchGearCatalog();
  const link = useLinkCatalogItem();
  const createAlias = useCreateGearAlias();
  const { mutate: runSearch, reset: resetSearch } = search;

  useEffect(() => {
    if (!open) return;
    setQuery(equipmentName);
    setMode("search");
    setSelectedId(null);
    resetSearch();
    if (equipmentName.trim() !== "") runSearch({ name: equipmentName, category: equipmentCategory });
  }, [open, equipmentName, equipmentCategory, runSearch, resetSearch]);

  const rows: CatalogMatchRow[] = search.data ?? [];
  const selected = rows.find((row) => row.catalog_id === selectedId) ?? null;

  const onSearch = (event: FormEvent) => {
    event.preventDefault();
    const text = query.trim();
    if (text === "") return;
    setSelectedId(null);
    runSearch({ name: text, category: equipmentCategory });
  };

  const onLink = async () => {
    if (!selected) return;
    try {
      await link.mutateAsync({ equipmentId, catalogItemId: selected.catalog_id, table });
    } catch {
      return; // the dialog stays open; the user may try again
    }
    if (shouldStoreAlias(equipmentName, selected)) createAlias.mutate({ catalogItemId: selected.catalog_id, alias: equipmentName });
    onLinked?.();
    onOpenChange(false);
  };

  const searching = mode === "search";
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="md"
        title={
          <span className="inline-flex items-center gap-2">
            <Icon name="database" size="md" />
            Link to Gear Intelligence
          </span>
        }
        description={`Match ${equipmentName} to a known gear model for specs data.`}
        footer={
          searching ? (
            <>
              <Button variant="secondary" onClick={() => onOpenChange(false)}>
                Cancel
              </Button>
              <Button variant="primary" disabled={!selected || link.isPending} onClick={() => void onLink()}>
                Link
              </Button>
            </>
          ) : undefined
        }
      >
        {searching ? (
          <div className="flex flex-col gap-3">
            <form className="flex items-end gap-2" onSubmit={onSearch}>
              <Input
                aria-label="Search gear catalog"
                placeholder="Search gear catalog…"
                value={query}
                onChange={(e) => setQuery(e.target.value)}
                containerStyle={{ flex: 1 }}
              />
              <Button type="submit" variant="secondary" loading={search.isPending}>
                Search
              </Button>
            </form>
            {search.isPending ? (
              <div className="flex justify-center py-6" role="status" aria-label="Searching">
                <Icon name="loader-circle" size="lg" className="animate-spin" />
              </div>
            ) : search.isSuccess && rows.length === 0 ? (
              <div className="flex flex-col items-center gap-2 py-4 text-center text-sm text-[var(--text-sec)]">
                <p>No matches found. Try a different search term, or tell us this gear is missing.</p>
                <Button variant="secondary" size="sm" onClick={() => setMode("missing")}>
                  Add missing gear
                </Button>
              </div>
            ) : rows.length > 0 ? (
              <>
                <CatalogMatchList rows={rows} selectedId={selectedId} onSelect={setSelectedId} />
                <button
                  type="button"
                  className="self-start text-xs text-[var(--text-link)] hover:underline"
                  onClick={() => setMode("missing")}
                >
                  None of these? Add missing gear
                </button>
              </>
            ) : null}
          </div>
        ) : (
          <MissingGearForm
            initialName={query.trim() || equipmentName}
            equipmentCategory={equipmentCategory}
            onBackToSearch={() => setMode("search")}
            onDone={() => onOpenChange(false)}
          />
        )}
      </Modal.Content>
    </Modal>
  );
}
