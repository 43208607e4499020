// What the people page's top bar shares: the quick link (the first active contact-sheet link,
// made when there is none) and the links panel for editors.
import { useCallback } from "react";

import { usePeopleShares } from "../data/usePeopleShares";
import { PeopleSharePanel } from "./PeopleSharePanel";

export function usePeopleShareSlots(projectId: string) {
  const { getShareLinkUrl } = usePeopleShares(projectId);
  const renderSharePanel = useCallback(() => <PeopleSharePanel projectId={projectId} />, [projectId]);
  return { getShareLinkUrl, renderSharePanel };
}
