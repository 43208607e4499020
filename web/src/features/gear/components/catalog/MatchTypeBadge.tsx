// A catalogue match's type as a small badge.
import { Badge } from "@/components/primitives/Badge/Badge";
import { matchTypeLook } from "../../model/catalog/catalogMatch";

export function MatchTypeBadge({ matchType }: { matchType: string }) {
  const look = matchTypeLook(matchType);
  return <Badge tone={look.tone}>{look.label}</Badge>;
}
