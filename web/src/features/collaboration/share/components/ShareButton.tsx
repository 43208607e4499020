// The top bar's Share button: the page's extra controls, then the button that opens the share
// popover, always on its export tab.
import { Icon } from "@/components/icons/Icon";
import { BarButton } from "@/components/primitives/Button";
import { PopoverTrigger } from "@/components/primitives/Popover";
import { useShareActions } from "../shareActions";
import { SharePopoverPanel } from "./SharePopoverPanel";

export const SHARE_BUTTON_TOUR_ANCHOR = "callsheet-share-button";

export function ShareButton() {
  const { actions } = useShareActions();
  return (
    <>
      {actions.topbarExtras}
      <SharePopoverPanel anchor="share" openingTab="export">
        <PopoverTrigger asChild>
          <BarButton icon={<Icon name="share-2" size="sm" />} label="Share"
            tooltip={actions.shareLabel}
            variant="ghost" data-tour={SHARE_BUTTON_TOUR_ANCHOR} />
        </PopoverTrigger>
      </SharePopoverPanel>
    </>
  );
}
