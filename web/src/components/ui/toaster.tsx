// The classic toaster, mounted once at the root: shows the toast store's list. A toast the
// primitive closes (its time runs out, a swipe, the close button) reports it through its own
// open-change handler, which dismisses it in the store; the store keeps it a while longer so
// its exit animation can play.
import * as Toast from "radix-ui/toast";

import { useToast } from "@/lib/toast/useToast";
import { UiToast, UiToastAction, UiToastClose, UiToastDescription, UiToastTitle, UiToastViewport } from "./toast";

export function UiToaster() {
  const { toasts } = useToast();
  return (
    <Toast.Provider>
      {toasts.map(({ id, title, description, action, ...props }) => (
        <UiToast key={id} {...props}>
          <div className="grid gap-1">
            {title ? <UiToastTitle>{title}</UiToastTitle> : null}
            {description ? <UiToastDescription>{description}</UiToastDescription> : null}
          </div>
          {action ? (
            <UiToastAction altText={action.label} onClick={action.onClick}>
              {action.label}
            </UiToastAction>
          ) : null}
          <UiToastClose />
        </UiToast>
      ))}
      <UiToastViewport />
    </Toast.Provider>
  );
}
