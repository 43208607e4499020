// A scene header's edit, duplicate and delete buttons, each only when its action is offered.
import { Icon } from "@/components/icons/Icon";

import { TABLE_ICON_BUTTON_CLASS } from "../table/TableGrid";

export function SceneEditButtons({
  onEdit,
  onDuplicate,
  onAskDelete,
  deleteLabel,
  deleteTitle,
}: {
  onEdit?: () => void;
  onDuplicate?: () => void;
  onAskDelete?: () => void;
  deleteLabel: string;
  deleteTitle?: string;
}) {
  return (
    <>
      {onEdit ? (
        <button type="button" aria-label="Edit scene" title="Edit scene" onClick={onEdit} className={TABLE_ICON_BUTTON_CLASS}>
          <Icon name="pencil" size="md" />
        </button>
      ) : null}
      {onDuplicate ? (
        <button
          type="button"
          aria-label="Duplicate scene"
          title="Duplicate scene"
          onClick={onDuplicate}
          className={TABLE_ICON_BUTTON_CLASS}
        >
          <Icon name="copy" size="md" />
        </button>
      ) : null}
      {onAskDelete ? (
        <button type="button" aria-label={deleteLabel} title={deleteTitle} onClick={onAskDelete} className={TABLE_ICON_BUTTON_CLASS}>
          <Icon name="trash" size="md" />
        </button>
      ) : null}
    </>
  );
}
