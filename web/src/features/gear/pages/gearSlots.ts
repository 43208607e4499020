// Pieces of the gear page that other parts of the gear feature supply: catalogue matching and
// specs, packages and sharing. Each is optional; without it the page leaves its place out. They
// are given in one place, `GearList`.
import type { ReactNode } from "react";

import type { NewEquipment } from "../data/equipmentApi";
import type { EquipmentItem } from "../model/equipment";

export interface AddedGear {
  id: string;
  name: string;
  category: string | null;
}

export interface GearSlots {
  /** Beside an item's name: the catalogue's compact figure chips, or the enrichment status chip. */
  renderNameChips?: (item: EquipmentItem) => ReactNode;
  /** The linked catalogue item's full card of technical figures (with link and unlink) in the popovers that edit them. */
  renderSpecCard?: (item: EquipmentItem) => ReactNode;
  /** Called with every item the add form created, to match it with the catalogue. */
  onItemAdded?: (item: AddedGear) => void;
  /** The "Add from package" panel beside the add form. */
  renderAddFromPackage?: (props: {
    projectId: string;
    addEquipment: (item: NewEquipment) => Promise<EquipmentItem | null>;
    onItemsAdded: (items: readonly AddedGear[]) => void;
  }) => ReactNode;
  /** Called with the items a package added, to match them with the catalogue. */
  onItemsAdded?: (items: readonly AddedGear[]) => void;
  /** "Gear Intelligence" of the insights sheet, for editors; nothing when it has nothing to offer them. */
  renderIntelligence?: (props: { items: readonly EquipmentItem[] }) => ReactNode;
  /** The public address of the quick share link, made when there is none yet. */
  getShareLinkUrl?: () => Promise<string>;
  /** The gear share panel of the bar's Share button, for editors. */
  renderSharePanel?: (props: { closePopover: () => void }) => ReactNode;
}
