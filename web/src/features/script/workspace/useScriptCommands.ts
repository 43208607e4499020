// The page's commands on the screenplay: renumbering its scenes on the document, so the next
// write of its text keeps the numbers, and importing a script file over it.
import { useCallback, type RefObject } from "react";

import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import type { ScreenplayEditorHandle } from "../editor/ScreenplayEditor";
import { importScriptFile } from "../import/importScriptFile";
import { planRenumber } from "../model/renumber";
import type { TitlePage } from "../model/titlePage";

export const LOCKED_RENUMBER = "Script is locked. Unlock to renumber scenes";
export const ALREADY_IN_ORDER = "Scene numbers are already in order";

export interface ScriptCommandOptions {
  editor: RefObject<ScreenplayEditorHandle | null>;
  locked: boolean;
  scriptId: string | null;
  /** The script's text before an import, kept as a version first. */
  previousText: string | null | undefined;
  setPageText: (text: string) => void;
  /** Takes the title page an imported file opens with. */
  setTitlePage: (page: TitlePage) => void;
}

export function useScriptCommands({ editor, locked, scriptId, previousText, setPageText, setTitlePage }: ScriptCommandOptions) {
  const renumber = useCallback(() => {
    const handle = editor.current;
    if (locked) return void toast({ title: LOCKED_RENUMBER, variant: "destructive" });
    if (!handle) return;
    const plan = planRenumber(handle.getDocJSON());
    if (plan.changes.length === 0) return void toast({ title: ALREADY_IN_ORDER });
    handle.setSceneNumbers(plan.changes);
    toast({ title: `Renumbered ${plan.headings} scenes` });
    void handle.flush();
  }, [editor, locked]);

  const importFile = useCallback(
    (file: File) =>
      void importScriptFile(file, {
        editor: editor.current,
        locked,
        previousText,
        setPageText,
        setTitlePage,
        takeSnapshot: async (name, origin) => {
          if (!scriptId) return;
          const { error } = await supabase.rpc("take_script_snapshot", { p_script_id: scriptId, p_name: name, p_origin: origin });
          if (error) throw new Error(error.message);
        },
      }),
    [editor, locked, previousText, setPageText, setTitlePage, scriptId],
  );

  return { renumber, importFile };
}
