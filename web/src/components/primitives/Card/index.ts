import { CardRoot } from "./Card";
import { CardCollapsedOnly, CardDragHandle, CardExpandable, CardOverlay } from "./cardParts";
import { CardActions, CardBody, CardDescription, CardFooter, CardHeader, CardMeta, CardThumb, CardTitle } from "./cardSlots";

export type { CardProps } from "./Card";
export { useCardContext } from "./cardContext";

/** The card with its slots as members: `<Card><Card.Header>…</Card.Header></Card>`. */
export const Card = Object.assign(CardRoot, {
  Thumb: CardThumb,
  Header: CardHeader,
  Title: CardTitle,
  Description: CardDescription,
  Meta: CardMeta,
  Body: CardBody,
  Footer: CardFooter,
  Actions: CardActions,
  Expandable: CardExpandable,
  CollapsedOnly: CardCollapsedOnly,
  Overlay: CardOverlay,
  DragHandle: CardDragHandle,
});
