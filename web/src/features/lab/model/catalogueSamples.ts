// Sample members of the component catalogue's avatar stacks and cards.
export interface CatalogueMember {
  id: string;
  name: string;
  online: boolean;
  me?: boolean;
}

export const CATALOGUE_MEMBERS: readonly CatalogueMember[] = [
  { id: "u1", name: "You", online: true, me: true },
  { id: "u2", name: "Ada Yin", online: true },
  { id: "u3", name: "Sam Osei", online: false },
  { id: "u4", name: "Marta Ruiz", online: true },
  { id: "u5", name: "Hiro K", online: false },
  { id: "u6", name: "Quinn Lloyd", online: false },
];
