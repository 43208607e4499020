// Whether a view shows its skeleton: only until its content has been drawn once for the same
// subject (a project, a document). A refetch that turns a loading flag on again keeps the drawn
// content, so nothing open inside it (a menu, an editor, a drag) is torn down mid-use.
import { useState } from "react";

export function useSkeletonUntilShown(loading: boolean, subject: string): boolean {
  const [shownFor, setShownFor] = useState<string | null>(null);
  // Set while rendering, so the first frame with the content already counts as shown.
  if (!loading && shownFor !== subject) setShownFor(subject);
  return loading && shownFor !== subject;
}
