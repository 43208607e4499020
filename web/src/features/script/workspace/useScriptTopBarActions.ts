// The top bar's Export and Share for the script: the editor's exports and, beside them, the
// script's public link and, for editors of a saved script, its links panel.
import type { RefObject } from "react";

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
  useScriptExportRegistration({ getDocument: () => editor.current?.getDocJSON() ?? emptyScreenplay(), titlePage, ...sharing });
}
