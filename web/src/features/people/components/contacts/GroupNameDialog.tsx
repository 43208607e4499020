// "New group" and "Rename group": Save is offered only for a changed name.
import { NameDialog, type NameDialogProps, type NameDialogTexts } from "@/components/primitives/NameDialog";

const GROUP_NAME_TEXTS: NameDialogTexts = {
  createTitle: "New group",
  renameTitle: "Rename group",
  createDescription: "Name the contact group",
  createPlaceholder: "e.g. Camera team",
  formId: "contact-group-form",
};

export function GroupNameDialog(props: NameDialogProps) {
  return <NameDialog {...props} texts={GROUP_NAME_TEXTS} offersUnchangedRename={false} />;
}
