// The top bar's Export and Share for the script: the editor's exports and, beside them, the
// script's public link and, for editors of a saved script, its links panel. While the page shows,
// the top bar offers its Share button (and the menu's export opens its Export tab).
import { useEffect, type RefObject } from "react";

import { useShareActions } from "@/features/collaboration/share/shareActions";

import { useScriptExportRegistration } from "../export/useScriptExportRegistration";
import type { ScreenplayEditorHandle } from "../editor/ScreenplayEditor";
import { emptyScreenplay } from "../model/screenplayDocument";
import type { TitlePage } from "../model/titlePage";
import { scriptShareActions } from "../share/scriptShareActions";
import { useScriptShares } from "../share/useScriptShares";

export interface ScriptTopBarActions {
  editor: RefObject<ScreenplayEditorHandle | null>;
  scriptId: string | null;
  projectId: string | null;
  canEdit: boolean;
  titlePage: TitlePage | null;
}

export function useScriptTopBarActions({ editor, scriptId, projectId, canEdit, titlePage }: ScriptTopBarActions): void {
  const { getShareLinkUrl } = useScriptShares(scriptId, projectId);
  const sharing = scriptShareActions({ scriptId, projectId, canEdit, getShareLinkUrl });
  const { setShareScopeActive } = useShareActions();
  useEffect(() => {
    setShareScopeActive(true);
    return () => setShareScopeActive(false);
  }, [setShareScopeActive]);
  useScriptExportRegistration({ getDocument: () => editor.current?.getDocJSON() ?? emptyScreenplay(), titlePage, ...sharing });
}
