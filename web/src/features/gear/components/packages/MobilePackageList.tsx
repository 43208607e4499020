// The gear packages on a phone: one card per package with large buttons, and the chosen
// package's departments and items below its card.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";

import {
  compactFiguresText,
  packageContentsLine,
  packageSections,
  type CatalogFigures,
  type EquipmentPackage,
  type EquipmentPackageItem,
} from "../../model/packages/equipmentPackage";

export interface MobilePackageListProps {
  packages: readonly EquipmentPackage[];
  chosenId: string | null;
  figures: ReadonlyMap<string, CatalogFigures>;
  deptLabel: (value: string) => string;
  deptOrder: (value: string) => number;
  onChoose: (id: string) => void;
  onRename: (pack: EquipmentPackage) => void;
  onDuplicate: (pack: EquipmentPackage) => void;
  onDelete: (pack: EquipmentPackage) => void;
  onAddItem: (pack: EquipmentPackage) => void;
  onEditItem: (item: EquipmentPackageItem) => void;
  onRemoveItem: (item: EquipmentPackageItem) => void;
}

const BIG = "inline-flex size-11 items-center justify-center rounded-md hover:bg-[var(--bg-hover)]";

function ChosenItems({ pack, ...props }: MobilePackageListProps & { pack: EquipmentPackage }) {
  return (
    <div className="mt-3 flex flex-col gap-3">
      {packageSections(pack.items, props.deptOrder).map((section) => (
        <section key={section.department} aria-label={props.deptLabel(section.department)}>
          <h3 className="m-0 mb-1 text-xs font-semibold uppercase text-[var(--text-ter)]">{props.deptLabel(section.department)}</h3>
          <ul className="m-0 flex list-none flex-col p-0">
            {section.items.map((item) => {
              const figures = compactFiguresText(item.catalog_item_id ? props.figures.get(item.catalog_item_id) : undefined);
              return (
                <li key={item.id} className="flex items-center gap-2 border-t py-1 text-sm" style={{ borderColor: "var(--border-sub)" }}>
                  <span className="min-w-0 flex-1">
                    <span className="flex items-center gap-1.5">
                      <span className="truncate">{item.name}</span>
                      {item.catalog_item_id ? (
                        <span title="Linked to the gear database" className="size-2 shrink-0 rounded-full bg-[var(--success)]" />
                      ) : null}
                    </span>
                    {figures ? <span className="block text-xs text-[var(--text-ter)]">{figures}</span> : null}
                  </span>
                  <span className="tabular-nums text-[var(--text-sec)]">x{item.quantity}</span>
                  <button type="button" className={BIG} aria-label={`Edit ${item.name}`} onClick={() => props.onEditItem(item)}>
                    <Icon name="pencil" size="sm" />
                  </button>
                  <button type="button" className={BIG} aria-label={`Remove ${item.name}`} onClick={() => props.onRemoveItem(item)}>
                    <Icon name="trash-2" size="sm" />
                  </button>
                </li>
              );
            })}
          </ul>
        </section>
      ))}
      <Button variant="secondary" size="sm" leadingIcon={<Icon name="plus" size="sm" />} onClick={() => props.onAddItem(pack)}>
        Add item
      </Button>
    </div>
  );
}

export function MobilePackageList(props: MobilePackageListProps) {
  const { packages, chosenId, onChoose, onRename, onDuplicate, onDelete } = props;
  return (
    <ul className="m-0 flex list-none flex-col gap-2 p-0">
      {packages.map((pack) => (
        <li
          key={pack.id}
          className="rounded-lg p-3"
          style={{ border: `1px solid ${pack.id === chosenId ? "var(--accent)" : "var(--border)"}` }}
        >
          <div className="flex items-start gap-1">
            <button type="button" aria-label={`Open ${pack.name}`} className="min-w-0 flex-1 text-left" onClick={() => onChoose(pack.id)}>
              <p className="m-0 truncate font-semibold">{pack.name}</p>
              <p className="m-0 text-sm text-[var(--text-sec)]">{packageContentsLine(pack)}</p>
              {pack.ownership_name ? <p className="m-0 text-xs text-[var(--text-ter)]">Owner: {pack.ownership_name}</p> : null}
            </button>
            <button type="button" className={BIG} aria-label={`Rename ${pack.name}`} onClick={() => onRename(pack)}>
              <Icon name="pencil" size="sm" />
            </button>
            <button type="button" className={BIG} aria-label={`Duplicate ${pack.name}`} onClick={() => onDuplicate(pack)}>
              <Icon name="copy" size="sm" />
            </button>
            <button type="button" className={BIG} aria-label={`Delete ${pack.name}`} onClick={() => onDelete(pack)}>
              <Icon name="trash-2" size="sm" />
            </button>
          </div>
          {pack.id === chosenId ? <ChosenItems {...props} pack={pack} /> : null}
        </li>
      ))}
    </ul>
  );
}
