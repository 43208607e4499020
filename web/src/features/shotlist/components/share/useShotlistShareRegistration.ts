// The shot list's part of the top bar's sharing while the page is shown: its links panel, for
// editors only.
import { createElement, useEffect, useRef } from "react";

import { useShareActions } from "@/features/collaboration/share/shareActions";
import type { Scene } from "../../data/shotlistRows";
import { ShotlistSharePanel } from "./ShotlistSharePanel";

export function useShotlistShareRegistration(
  projectId: string,
  versionId: string | null,
  scenes: readonly Scene[],
  canEdit: boolean,
): void {
  const { setActions } = useShareActions();
  const latest = useRef({ versionId, scenes });
  useEffect(() => {
    latest.current = { versionId, scenes };
  });
  useEffect(() => {
    if (!canEdit) return;
    setActions({
      renderCustomSharePanel: () =>
        createElement(ShotlistSharePanel, { projectId, versionId: latest.current.versionId, scenes: latest.current.scenes }),
    });
    return () => setActions({});
  }, [setActions, projectId, canEdit]);
}
