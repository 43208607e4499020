// The console's short links: figures, search, the form of a new or edited link and the table.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { SearchField } from "@/components/primitives/Search";
import { Icon } from "@/components/icons/Icon";
import { SHORT_LINK_HOST } from "@/lib/deployment/buildSettings";
import { AdminErrorPanel } from "../components/AdminErrorPanel";
import { AdminPage } from "../components/AdminPage";
import { StatCard } from "../components/StatCard";
import { DeleteShortLinkDialog } from "./components/DeleteShortLinkDialog";
import { ShortLinkForm } from "./components/ShortLinkForm";
import { ShortLinksTable } from "./components/ShortLinksTable";
import { useShortLinks } from "./data/useShortLinks";
import { useShortLinkWrites } from "./data/useShortLinkWrites";
import { shortLinkFigures, type ShortLinkRow } from "./model/shortLinks";

// Which form shows: none, a new link, or the edit form of one row.
type FormState = { kind: "none" } | { kind: "new" } | { kind: "edit"; row: ShortLinkRow };

export default function ShortLinksPage() {
  const [search, setSearch] = useState("");
  const [form, setForm] = useState<FormState>({ kind: "none" });
  const [deleting, setDeleting] = useState<ShortLinkRow | null>(null);
  const links = useShortLinks(search);
  const { create, update, remove } = useShortLinkWrites();
  const figures = shortLinkFigures(links.data ?? []);
  const close = () => setForm({ kind: "none" });

  if (links.isError) {
    return (
      <AdminPage title="Short Links">
        <AdminErrorPanel error={links.error} onRetry={() => void links.refetch()} isRetrying={links.isFetching} />
      </AdminPage>
    );
  }

  return (
    <AdminPage
      title="Short Links"
      description={`Shortened ${SHORT_LINK_HOST} links for articles, posts and campaigns`}
      actions={
        form.kind === "none" ? (
          <Button leadingIcon={<Icon name="plus" size="sm" />} onClick={() => setForm({ kind: "new" })}>
            New link
          </Button>
        ) : null
      }
    >
      <div className="grid gap-4 md:grid-cols-3">
        <StatCard
          label="Total links"
          value={figures.total.toLocaleString()}
          icon={<Icon name="link-2" size="sm" />}
          loading={links.isLoading}
          valueSize="md"
        />
        <StatCard
          label="Active"
          value={figures.active.toLocaleString()}
          icon={<Icon name="toggle-right" size="sm" />}
          accent="success"
          loading={links.isLoading}
          valueSize="md"
        />
        <StatCard
          label="Total clicks"
          value={figures.clicks.toLocaleString()}
          icon={<Icon name="chart-column" size="sm" />}
          accent="info"
          loading={links.isLoading}
          valueSize="md"
        />
      </div>
      <SearchField placeholder="Search links…" value={search} onChange={setSearch} showKbd={false} containerStyle={{ maxWidth: 360 }} />
      {form.kind !== "none" ? (
        <ShortLinkForm
          key={form.kind === "edit" ? form.row.id : "new"}
          initial={form.kind === "edit" ? form.row : null}
          pending={create.isPending || update.isPending}
          onCancel={close}
          onSubmit={(fields) =>
            form.kind === "edit"
              ? update.mutate({ id: form.row.id, change: fields }, { onSuccess: close })
              : create.mutate(fields, { onSuccess: close })
          }
        />
      ) : null}
      <ShortLinksTable
        rows={links.data}
        loading={links.isLoading}
        searching={search.trim() !== ""}
        onToggle={(row) => update.mutate({ id: row.id, change: { is_active: !row.is_active } })}
        onEdit={(row) => setForm({ kind: "edit", row })}
        onDelete={setDeleting}
      />
      <DeleteShortLinkDialog
        slug={deleting?.slug ?? null}
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting) remove.mutate(deleting.id);
          setDeleting(null);
        }}
      />
    </AdminPage>
  );
}
