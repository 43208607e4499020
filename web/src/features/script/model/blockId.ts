const ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyz";

// Seven random base-36 characters: ids of parsed blocks, fresh on every parse.
export function newBlockId(): string {
  let id = "";
  for (let i = 0; i < 7; i += 1) id += ALPHABET[Math.floor(Math.random() * ALPHABET.length)];
  return id;
}
