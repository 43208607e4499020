// "New package" and "Rename package": a Save of an unchanged name is offered and changes nothing.
import { NameDialog, type NameDialogProps, type NameDialogTexts } from "@/components/primitives/NameDialog";

const PACKAGE_NAME_TEXTS: NameDialogTexts = {
  createTitle: "New package",
  renameTitle: "Rename package",
  createDescription: "Name the reusable gear kit",
  createPlaceholder: "e.g. A-cam kit",
  formId: "package-name-form",
};

export function PackageNameDialog(props: NameDialogProps) {
  return <NameDialog {...props} texts={PACKAGE_NAME_TEXTS} offersUnchangedRename />;
}
