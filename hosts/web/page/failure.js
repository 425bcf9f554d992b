// An end of the game that the player is told about. index.html has the words for each reason.
export class Failure extends Error {
  constructor(reason, cause) {
    super(reason, { cause });
    this.reason = reason;
  }
}
