// The side sheet of one call sheet on the dashboard: its bar, the way to its editor and its recipients.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Drawer } from "@/components/primitives/Drawer";
import { useIsMobile } from "@/lib/host/useIsMobile";

import { formatShortDate, toRecipientRecords, type ConfirmationOverviewRow } from "../../model/confirmationOverview";
import { RecipientStatusList } from "../share/RecipientStatusList";
import { StatusBar } from "./StatusBar";

const MEDIUM_WIDTH = 560;

export function CallsheetRecipientsSheet({
  row,
  onClose,
  onOpenCallsheet,
}: {
  row: ConfirmationOverviewRow | null;
  onClose: () => void;
  onOpenCallsheet: (row: ConfirmationOverviewRow) => void;
}) {
  const isMobile = useIsMobile();
  return (
    <Drawer open={row !== null} onOpenChange={(open) => !open && onClose()}>
      {row ? (
        <Drawer.Content width={isMobile ? "100vw" : `min(100vw, ${MEDIUM_WIDTH}px)`} data-testid="dashboard-recipients-sheet">
          <Drawer.Header>
            <Drawer.Title>{row.title || "Callsheet"}</Drawer.Title>
            <Drawer.Description>
              {`${row.shoot_date ? `${formatShortDate(row.shoot_date)} · ` : ""}${row.confirmed_count} of ${row.sent_count} confirmed`}
            </Drawer.Description>
          </Drawer.Header>
          <Drawer.Body className="flex flex-col gap-4">
            <StatusBar row={row} />
            <div>
              <Button variant="secondary" leadingIcon={<Icon name="external-link" size="sm" />} onClick={() => onOpenCallsheet(row)}>
                Open callsheet
              </Button>
            </div>
            <h3 className="text-sm font-semibold">Recipients</h3>
            <RecipientStatusList recipients={toRecipientRecords(row)} />
          </Drawer.Body>
        </Drawer.Content>
      ) : null}
    </Drawer>
  );
}
