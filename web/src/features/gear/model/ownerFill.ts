// Setting an item's owner in place: a saved owner of the project brings its address along when
// the item has none yet.
import type { EquipmentItem } from "./equipment";

export function ownerChanges(
  item: Pick<EquipmentItem, "owner_address">,
  text: string,
  projectOwners: readonly { name: string; address: string | null }[],
): { ownership: string | null; owner_address?: string } {
  const owner = text.trim();
  if (!owner) return { ownership: null };
  const saved = projectOwners.find((entry) => entry.name.toLowerCase() === owner.toLowerCase());
  if (saved?.address && !item.owner_address) return { ownership: owner, owner_address: saved.address };
  return { ownership: owner };
}
