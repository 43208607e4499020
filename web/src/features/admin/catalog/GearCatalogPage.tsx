// The console's gear catalogue: its items, the queue of contributed technical values and the
// missing-gear queue.
import { useState } from "react";

import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { AdminPage } from "../components/AdminPage";
import { CatalogItemsTab } from "./components/CatalogItemsTab";
import { ContributionsTab } from "./components/ContributionsTab";
import { MissingGearTab } from "./components/MissingGearTab";

type CatalogView = "items" | "contributions" | "missing";

export default function GearCatalogPage() {
  const [view, setView] = useState<CatalogView>("items");
  return (
    <AdminPage
      title="Gear Catalog"
      description="The shared equipment catalog and the community contribution queue"
      actions={
        <ViewSwitcher
          aria-label="Gear catalog view"
          items={[
            { value: "items", label: "Items" },
            { value: "contributions", label: "Contributions" },
            { value: "missing", label: "Missing gear" },
          ]}
          value={view}
          onValueChange={setView}
        />
      }
    >
      {view === "items" ? <CatalogItemsTab /> : view === "contributions" ? <ContributionsTab /> : <MissingGearTab />}
    </AdminPage>
  );
}
