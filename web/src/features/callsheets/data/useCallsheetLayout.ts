// The layout the visual editor edits: read once per call sheet into a local copy that later
// refetches never replace, shown at once on every change and saved whole after a quiet moment.
// Inside the preset sandbox the layout comes from the seeded list and nothing is written.
import { useQuery, useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";

import { layoutOrDefault, type CallsheetLayout } from "../model/layout";
import type { Callsheet } from "../model/callsheetRecord";
import { createLayoutSaveQueue } from "./layoutSaveQueue";
import { callsheetLayoutKey } from "./queryKeys";

export interface StoredLayout {
  layout: CallsheetLayout;
  /** The sheet has not been laid out yet: `layout` is the default one, not stored. */
  isLayoutEmpty: boolean;
}

async function readStoredLayout(callsheetId: string): Promise<StoredLayout> {
  const { data, error } = await supabase.from("callsheets").select("layout").eq("id", callsheetId).single();
  if (error) throw error;
  return layoutOrDefault((data as { layout: unknown }).layout, callsheetId);
}

function seededLayout(client: QueryClient, callsheetId: string): StoredLayout {
  const row = client
    .getQueriesData<Callsheet[]>({ queryKey: ["callsheets"] })
    .flatMap(([, rows]) => rows ?? [])
    .find((each) => each.id === callsheetId);
  return layoutOrDefault(row?.layout, callsheetId);
}

export function useCallsheetLayout(callsheetId: string) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const query = useQuery({
    queryKey: callsheetLayoutKey(callsheetId),
    enabled: !!callsheetId,
    queryFn: () => (isSandbox ? seededLayout(client, callsheetId) : readStoredLayout(callsheetId)),
  });

  // The editor's copy, kept per sheet: a copy of another sheet is never shown for this one.
  const [local, setLocal] = useState<{ callsheetId: string; layout: CallsheetLayout } | null>(null);
  let current = local?.callsheetId === callsheetId ? local.layout : null;
  if (!current && query.data) {
    current = query.data.layout;
    setLocal({ callsheetId, layout: current });
  }

  const sandbox = useRef(isSandbox);
  sandbox.current = isSandbox;
  const [queue] = useState(() =>
    createLayoutSaveQueue((id, layout) => {
      const saved = (stored: CallsheetLayout) =>
        client.setQueryData<StoredLayout>(callsheetLayoutKey(id), { layout: stored, isLayoutEmpty: false });
      if (sandbox.current) {
        saved(layout);
        return;
      }
      void supabase
        .from("callsheets")
        .update({ layout })
        .eq("id", id)
        .select("layout")
        .single()
        .then(({ data, error }) => {
          if (error) toast.error(`Failed to save layout: ${error.message}`);
          else saved((data as { layout: CallsheetLayout }).layout);
        });
    }),
  );
  // Leaving the sheet, or the editor, writes what is still waiting.
  useEffect(() => () => queue.flush(), [callsheetId, queue]);

  const updateLayout = useCallback(
    (layout: CallsheetLayout) => {
      setLocal({ callsheetId, layout });
      queue.schedule(callsheetId, layout);
    },
    [callsheetId, queue],
  );

  return {
    layout: current,
    isLayoutEmpty: query.data?.isLayoutEmpty ?? false,
    isLoading: query.isLoading,
    updateLayout,
  };
}
