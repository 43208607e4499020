// The catalogue's items: search, category, import, add, the table with its pager, the item form
// and the deletion's question.
import { plural } from "@/lib/util/plural";
import { useRef, useState } from "react";
import { toast } from "sonner";

import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";
import { Button } from "@/components/primitives/Button";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker/FilePicker";
import { SearchField } from "@/components/primitives/Search";
import { Icon } from "@/components/icons/Icon";
import { AdminCard } from "../../components/AdminCard";
import { AdminErrorPanel } from "../../components/AdminErrorPanel";
import { useCatalogItems } from "../data/useCatalogItems";
import { useCatalogWrites } from "../data/useCatalogWrites";
import { readCatalogImport, type ImportItem } from "../model/catalogImport";
import { pageCount, type AdminCatalogItem } from "../model/catalogItem";
import { CatalogItemForm } from "./CatalogItemForm";
import { CatalogItemsTable } from "./CatalogItemsTable";
import { CategorySelect } from "./CategorySelect";
import { ImportPreviewModal } from "./ImportPreviewModal";

// The form: closed, adding, or editing one item.
type FormState = { kind: "none" } | { kind: "new" } | { kind: "edit"; item: AdminCatalogItem };

export function CatalogItemsTab() {
  const [search, setSearch] = useState("");
  const [category, setCategory] = useState("all");
  const [page, setPage] = useState(0);
  const [form, setForm] = useState<FormState>({ kind: "none" });
  const [deleting, setDeleting] = useState<AdminCatalogItem | null>(null);
  const [imported, setImported] = useState<{ name: string; items: ImportItem[] } | null>(null);
  const picker = useRef<FilePickerHandle>(null);
  const items = useCatalogItems(search, category, page);
  const { remove } = useCatalogWrites();
  const total = items.data?.total ?? 0;
  const pages = pageCount(total);

  const readFile = async (file: File) => {
    let text: string;
    try {
      text = await file.text();
    } catch (error) {
      toast.error(`Failed to parse file: ${error instanceof Error && error.message ? error.message : "unknown error"}`);
      return;
    }
    const reading = readCatalogImport(file.name, text);
    if ("problem" in reading) toast.error(reading.problem);
    else setImported({ name: file.name, items: reading.items });
  };

  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center gap-2">
        <SearchField
          placeholder="Search catalog…"
          showKbd={false}
          value={search}
          onChange={(text) => {
            setSearch(text);
            setPage(0);
          }}
          containerStyle={{ minWidth: 220, maxWidth: 420, flex: 1 }}
        />
        <CategorySelect
          label="Category"
          withAll
          width={160}
          value={category}
          onChange={(value) => {
            setCategory(value);
            setPage(0);
          }}
        />
        <FilePicker ref={picker} accept=".json,.csv" onPick={([file]) => void readFile(file)} />
        <Button variant="secondary" size="chip" leadingIcon={<Icon name="file-up" size="sm" />} onClick={() => picker.current?.open()}>
          Import file
        </Button>
        <Button
          leadingIcon={<Icon name="plus" size="sm" />}
          onClick={() => setForm((current) => (current.kind === "edit" ? current : { kind: "new" }))}
        >
          Add item
        </Button>
      </div>
      <AdminCard className="overflow-x-auto">
        {items.isError ? (
          <AdminErrorPanel error={items.error} onRetry={() => void items.refetch()} isRetrying={items.isFetching} />
        ) : items.isLoading ? (
          <p className="text-sm">Loading…</p>
        ) : (items.data?.items ?? []).length === 0 ? (
          <p className="text-sm" style={{ color: "var(--text-sec)" }}>
            No items found
          </p>
        ) : (
          <CatalogItemsTable items={items.data?.items ?? []} onEdit={(item) => setForm({ kind: "edit", item })} onDelete={setDeleting} />
        )}
      </AdminCard>
      <div className="flex items-center justify-between text-sm">
        <span style={{ color: "var(--text-sec)" }}>{plural(total, "total item", "total items")}</span>
        <div className="flex items-center gap-2">
          <Button variant="ghost" size="sm" aria-label="Previous page" disabled={page === 0} onClick={() => setPage((p) => p - 1)}>
            <Icon name="chevron-left" size="sm" />
          </Button>
          <span>
            Page {page + 1} / {pages}
          </span>
          <Button variant="ghost" size="sm" aria-label="Next page" disabled={page + 1 >= pages} onClick={() => setPage((p) => p + 1)}>
            <Icon name="chevron-right" size="sm" />
          </Button>
        </div>
      </div>
      {form.kind !== "none" ? (
        <CatalogItemForm
          key={form.kind === "edit" ? form.item.id : "new"}
          item={form.kind === "edit" ? form.item : null}
          onClose={() => setForm({ kind: "none" })}
        />
      ) : null}
      <ConfirmDialog
        open={deleting !== null}
        title="Delete catalog item"
        description="This will permanently remove the item and cascade to aliases, contributions, and consensus data."
        confirmLabel="Delete"
        onConfirm={() => {
          if (!deleting) return;
          remove.mutate(deleting.id);
          // The form of a deleted item would only fail to save.
          setForm((current) => (current.kind === "edit" && current.item.id === deleting.id ? { kind: "none" } : current));
        }}
        onClose={() => setDeleting(null)}
      />
      <ImportPreviewModal file={imported} onClose={() => setImported(null)} />
    </div>
  );
}
