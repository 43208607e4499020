// The collapsible "Add Equipment" area: the add form and, once supplied, the package panel.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { OfflineEditNotice } from "@/components/screens/OfflineEditNotice";
import { AddEquipmentForm } from "../components/AddEquipmentForm";
import type { NewEquipment } from "../data/equipmentApi";
import type { EquipmentItem } from "../model/equipment";

export function GearAddArea({
  projectId,
  collapsed,
  onToggle,
  online,
  onSubmit,
  isPending,
  projectEquipment,
  packagePanel,
}: {
  projectId: string;
  collapsed: boolean;
  onToggle: () => void;
  online: boolean;
  onSubmit: (item: NewEquipment) => void;
  isPending: boolean;
  projectEquipment: readonly EquipmentItem[];
  packagePanel?: ReactNode;
}) {
  return (
    <section id="gear-add-area" aria-label="Add Equipment" className="rounded-lg border border-[var(--border-sub)]">
      <button
        type="button"
        aria-expanded={!collapsed}
        className="flex w-full items-center gap-2 px-4 py-3 text-left text-sm font-semibold"
        onClick={onToggle}
      >
        <Icon name={collapsed ? "chevron-right" : "chevron-down"} size="sm" />
        Add Equipment
      </button>
      {collapsed ? null : !online ? (
        <div className="px-4 pb-4">
          <OfflineEditNotice />
        </div>
      ) : (
        <div className="grid gap-4 px-4 pb-4 lg:grid-cols-2">
          <AddEquipmentForm projectId={projectId} onSubmit={onSubmit} isPending={isPending} projectEquipment={projectEquipment} />
          {packagePanel}
        </div>
      )}
    </section>
  );
}
