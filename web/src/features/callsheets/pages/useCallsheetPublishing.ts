// Publishing while a call sheet's editor is open: the share panel the editor offers its editors,
// reading the editor's newest data when it publishes, and the prompt when the editor is left with
// changes its links do not show yet.
import { createElement, useCallback, useLayoutEffect, useRef, type ReactNode } from "react";

import { useCallsheetShares } from "../data/useCallsheetShares";
import { useCallsheetVersions } from "../data/useCallsheetVersions";
import { CallsheetShareHost } from "./CallsheetShareHost";
import type { EditorPublishSource } from "./publishFromEditor";
import { useUnpublishedChangesPrompt } from "./useUnpublishedChangesPrompt";

export function useCallsheetPublishing(projectId: string, source: EditorPublishSource): () => ReactNode {
  const { callsheetId } = source;
  const { latestVersion } = useCallsheetVersions(callsheetId);
  const { shares } = useCallsheetShares(callsheetId, projectId);
  useUnpublishedChangesPrompt({ ...source, shares, latestVersion });

  const latest = useRef(source);
  useLayoutEffect(() => {
    latest.current = source;
  });
  const readSource = useCallback(() => latest.current, []);
  const renderPanel = useCallback(
    () => createElement(CallsheetShareHost, { projectId, callsheetId, readSource }),
    [projectId, callsheetId, readSource],
  );
  return renderPanel;
}
