// The script library: the user's dashboard scripts, a preview of the chosen one, and the ways to
// bring it in (into this script, or as a copy in a new document). The original never changes.
import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo, useState } from "react";

import { Drawer } from "@/components/primitives/Drawer";
import { Button } from "@/components/primitives/Button";
import { fetchScriptContent, listWorkspaceScripts, type WorkspaceScript } from "@/features/rich-docs/data/workspaceScripts";

const CONFIRM_WINDOW_MS = 2_600;
const PREVIEW_LINES = 40;

const shortDate = (iso: string) => new Date(iso).toLocaleDateString(undefined, { month: "short", day: "numeric", year: "numeric" });

export interface ScriptLibraryDrawerProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  currentScriptId: string | null;
  canEdit: boolean;
  /** Whether the current script holds text; null while that is not known yet. */
  currentHasContent: boolean | null;
  /** Each resolves true when it worked (the drawer then closes). */
  onBringIn: (source: WorkspaceScript, text: string) => Promise<boolean>;
  onCopy: (source: WorkspaceScript) => Promise<boolean>;
}

function ScriptList({
  scripts,
  loading,
  onChoose,
}: {
  scripts: WorkspaceScript[];
  loading: boolean;
  onChoose: (script: WorkspaceScript) => void;
}) {
  const [search, setSearch] = useState("");
  const shown = scripts.filter((script) => script.title.toLowerCase().includes(search.toLowerCase()));
  return (
    <div className="flex flex-col gap-2">
      <input
        value={search}
        onChange={(event) => setSearch(event.target.value)}
        placeholder="Search your scripts"
        aria-label="Search your dashboard scripts"
        className="rounded border bg-background px-2 py-1 text-sm"
      />
      {loading ? <p className="text-sm text-muted-foreground">Loading scripts…</p> : null}
      {!loading && scripts.length === 0 ? (
        <p className="text-sm text-muted-foreground">
          You have no scripts on your dashboard yet. Scripts you create outside a project show up here.
        </p>
      ) : null}
      {!loading && scripts.length > 0 && shown.length === 0 ? (
        <p className="text-sm text-muted-foreground">No script matches that.</p>
      ) : null}
      {shown.map((script) => (
        <button
          key={script.id}
          type="button"
          className="flex flex-col rounded border px-3 py-2 text-left hover:bg-muted"
          onClick={() => onChoose(script)}
        >
          <span className="text-sm font-medium">{script.title}</span>
          <span className="text-xs text-muted-foreground">{shortDate(script.updated_at)}</span>
        </button>
      ))}
    </div>
  );
}

function useConfirmWindow() {
  const [armed, setArmed] = useState(false);
  useEffect(() => {
    if (!armed) return;
    const timer = window.setTimeout(() => setArmed(false), CONFIRM_WINDOW_MS);
    return () => window.clearTimeout(timer);
  }, [armed]);
  return { armed, arm: () => setArmed(true), disarm: () => setArmed(false) };
}

export function ScriptLibraryDrawer({
  open,
  onOpenChange,
  currentScriptId,
  canEdit,
  currentHasContent,
  onBringIn,
  onCopy,
}: ScriptLibraryDrawerProps) {
  const [chosen, setChosen] = useState<WorkspaceScript | null>(null);
  const [busy, setBusy] = useState(false);
  const confirm = useConfirmWindow();
  const { disarm } = confirm;
  useEffect(() => {
    if (!open) return;
    setChosen(null);
    setBusy(false);
    disarm();
  }, [open, disarm]);

  const list = useQuery({ queryKey: ["dashboard-scripts"], queryFn: listWorkspaceScripts, staleTime: 30_000, enabled: open });
  const scripts = useMemo(() => (list.data ?? []).filter((script) => script.id !== currentScriptId), [list.data, currentScriptId]);
  const preview = useQuery({
    queryKey: ["script-preview", chosen?.id],
    queryFn: () => fetchScriptContent(chosen?.id as string),
    staleTime: 60_000,
    enabled: open && chosen !== null,
  });
  const text = preview.data?.raw_content ?? "";
  const blank = !text.trim();

  const run = async (action: () => Promise<boolean>) => {
    if (busy) return;
    setBusy(true);
    try {
      if (await action()) onOpenChange(false);
    } finally {
      setBusy(false);
    }
  };
  const replace = () => {
    if (!chosen) return;
    if (!confirm.armed) return confirm.arm();
    confirm.disarm();
    void run(() => onBringIn(chosen, text));
  };

  return (
    <Drawer open={open} onOpenChange={onOpenChange}>
      <Drawer.Content placement="right" width={430} aria-label="Script library">
        <Drawer.Header>
          <Drawer.Title>Script library</Drawer.Title>
          <Drawer.Description>Your dashboard scripts. The original is never moved or changed.</Drawer.Description>
        </Drawer.Header>
        <Drawer.Body>
          {!chosen ? (
            <ScriptList scripts={scripts} loading={list.isLoading} onChoose={setChosen} />
          ) : (
            <div className="flex flex-col gap-3">
              <Button variant="ghost" size="sm" onClick={() => setChosen(null)}>
                All scripts
              </Button>
              <div>
                <p className="font-medium">{chosen.title}</p>
                <p className="text-xs text-muted-foreground">
                  Last edited <span>{shortDate(chosen.updated_at)}</span>
                </p>
              </div>
              <pre
                data-testid="script-library-preview"
                className="max-h-80 overflow-auto whitespace-pre-wrap rounded border bg-muted/40 p-2 font-mono text-xs"
              >
                {preview.isLoading
                  ? "Loading preview…"
                  : blank
                    ? "This script has no saved text yet."
                    : text.split("\n").slice(0, PREVIEW_LINES).join("\n")}
              </pre>
              <div className="flex flex-wrap gap-2">
                {currentHasContent === false && canEdit ? (
                  <Button variant="primary" size="sm" disabled={busy || blank} onClick={() => void run(() => onBringIn(chosen, text))}>
                    Use in this script
                  </Button>
                ) : null}
                <Button variant="secondary" size="sm" disabled={busy} onClick={() => void run(() => onCopy(chosen))}>
                  Copy as new document
                </Button>
                {currentHasContent !== false && canEdit ? (
                  <Button variant={confirm.armed ? "destructive" : "secondary"} size="sm" disabled={busy || blank} onClick={replace}>
                    {confirm.armed ? "Confirm replace" : "Replace this script"}
                  </Button>
                ) : null}
              </div>
            </div>
          )}
        </Drawer.Body>
      </Drawer.Content>
    </Drawer>
  );
}
